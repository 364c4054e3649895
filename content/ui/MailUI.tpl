{
 "name": "MailUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 20
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 1920,
     "height": 1080
    }
   ]
  },
  {
   "name": "BackContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BackButton",
     "position": [
      -850,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "TitleLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Mail",
         "width": 200,
         "height": 36
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    -450,
    0,
    0
   ],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      60,
      0
     ],
     "children": [
      {
       "name": "ScrollView",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          580,
          700
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "position": [
          0,
          290,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "maxPerLine": 0,
           "cellWidth": 560,
           "cellHeight": 120
          }
         ],
         "children": []
        },
        {
         "name": "MailItemWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 560,
           "height": 110
          }
         ],
         "children": [
          {
           "name": "MailButton",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 560,
             "height": 110
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 570,
             "height": 118
            }
           ],
           "active": false
          },
          {
           "name": "NewMarkSprite",
           "position": [
            -250,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40
            }
           ],
           "active": false
          },
          {
           "name": "TypeLabel",
           "position": [
            -40,
            30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 340,
             "height": 32,
             "supportEncoding": true
            }
           ]
          },
          {
           "name": "TitleLabel",
           "position": [
            -40,
            -10,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 340,
             "height": 32
            }
           ]
          },
          {
           "name": "GiftSprite",
           "position": [
            220,
            20,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60
            }
           ],
           "active": false
          },
          {
           "name": "HadGetThingSprite",
           "position": [
            220,
            20,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60
            }
           ],
           "active": false
          },
          {
           "name": "LeftLabel",
           "position": [
            200,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 140,
             "height": 28,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            260,
            45,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "DownContainer",
     "position": [
      0,
      -400,
      0
     ],
     "children": [
      {
       "name": "DeleteAllButton",
       "position": [
        -150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Delete read",
           "width": 200,
           "height": 36
          }
         ]
        }
       ]
      },
      {
       "name": "GetAllGiftButton",
       "position": [
        150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Take all",
           "width": 200,
           "height": 36
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RightContainer",
   "position": [
    350,
    0,
    0
   ],
   "children": [
    {
     "name": "BgSprite",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 900,
       "height": 880
      }
     ]
    },
    {
     "name": "TopContainer",
     "position": [
      0,
      200,
      0
     ],
     "children": [
      {
       "name": "ComeFromTitleLabel",
       "position": [
        -300,
        200,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "From",
         "width": 120,
         "height": 36
        }
       ],
       "children": [
        {
         "name": "ComeFromLabel",
         "position": [
          180,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 36
          }
         ]
        }
       ]
      },
      {
       "name": "ScrollView",
       "position": [
        0,
        20,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          820,
          300
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "position": [
          0,
          120,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "maxPerLine": 0,
           "cellWidth": 800,
           "cellHeight": 300
          }
         ],
         "children": [
          {
           "name": "ContentLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 800,
             "height": 280
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "MiddleContainer",
     "position": [
      0,
      -120,
      0
     ],
     "children": [
      {
       "name": "RwdItemContainer",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          820,
          160
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Horizontal"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "position": [
          -330,
          0,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "maxPerLine": 0,
           "cellWidth": 130,
           "cellHeight": 150
          }
         ],
         "children": []
        },
        {
         "name": "RwdItemButton",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "BgSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "atlas": "UI1Atlas",
             "spriteName": "djk1"
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "position": [
            -35,
            35,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            20,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "DownContainer",
     "position": [
      0,
      -330,
      0
     ],
     "children": [
      {
       "name": "ValidateTimeLabel",
       "position": [
        -300,
        40,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 240,
         "height": 32
        }
       ]
      },
      {
       "name": "SendTimeTitleLabel",
       "position": [
        -300,
        -10,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Sent",
         "width": 120,
         "height": 32
        }
       ],
       "children": [
        {
         "name": "SendTimeLabel",
         "position": [
          200,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
           "height": 32
          }
         ]
        }
       ]
      },
      {
       "name": "RewardButton",
       "position": [
        250,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Take",
           "width": 200,
           "height": 36
          }
         ]
        }
       ]
      },
      {
       "name": "DeleteButton",
       "position": [
        250,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Delete",
           "width": 200,
           "height": 36
          }
         ]
        }
       ]
      },
      {
       "name": "GetRewardSprite",
       "position": [
        250,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 80
        }
       ],
       "active": false
      }
     ]
    }
   ]
  }
 ]
}
