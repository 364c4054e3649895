{
 "name": "FriendUI",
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
         "text": "Friends",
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
   "name": "TabContainer",
   "position": [
    0,
    420,
    0
   ],
   "children": [
    {
     "name": "TabButton1",
     "position": [
      -450,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 260,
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
       "name": "SelectedSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 70
        }
       ],
       "active": false
      },
      {
       "name": "NoSelectedSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 70
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Friends",
         "width": 220,
         "height": 36
        }
       ],
       "active": false
      },
      {
       "name": "NameNoSelectedLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Friends",
         "width": 220,
         "height": 36
        }
       ]
      },
      {
       "name": "RedSprite",
       "position": [
        115,
        25,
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
    },
    {
     "name": "TabButton2",
     "position": [
      -150,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 260,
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
       "name": "SelectedSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 70
        }
       ],
       "active": false
      },
      {
       "name": "NoSelectedSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 70
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Find",
         "width": 220,
         "height": 36
        }
       ],
       "active": false
      },
      {
       "name": "NameNoSelectedLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Find",
         "width": 220,
         "height": 36
        }
       ]
      },
      {
       "name": "RedSprite",
       "position": [
        115,
        25,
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
    },
    {
     "name": "TabButton3",
     "position": [
      150,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 260,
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
       "name": "SelectedSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 70
        }
       ],
       "active": false
      },
      {
       "name": "NoSelectedSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 70
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Requests",
         "width": 220,
         "height": 36
        }
       ],
       "active": false
      },
      {
       "name": "NameNoSelectedLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Requests",
         "width": 220,
         "height": 36
        }
       ]
      },
      {
       "name": "RedSprite",
       "position": [
        115,
        25,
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
    },
    {
     "name": "TabButton4",
     "position": [
      450,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 260,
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
       "name": "SelectedSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 70
        }
       ],
       "active": false
      },
      {
       "name": "NoSelectedSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 70
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Black list",
         "width": 220,
         "height": 36
        }
       ],
       "active": false
      },
      {
       "name": "NameNoSelectedLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Black list",
         "width": 220,
         "height": 36
        }
       ]
      },
      {
       "name": "RedSprite",
       "position": [
        115,
        25,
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
  },
  {
   "name": "FriendContainer",
   "position": [
    0,
    -40,
    0
   ],
   "children": [
    {
     "name": "FriendContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "TopContainer",
       "position": [
        0,
        330,
        0
       ],
       "children": [
        {
         "name": "NumberTitleLabel",
         "position": [
          380,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Friends",
           "width": 140,
           "height": 32
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            110,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 32
            }
           ]
          }
         ]
        }
       ]
      },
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
          1200,
          560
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
          220,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "maxPerLine": 0,
           "cellWidth": 1180,
           "cellHeight": 120
          }
         ],
         "children": []
        },
        {
         "name": "FriendWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 1180,
           "height": 110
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
             "width": 1180,
             "height": 110
            }
           ]
          },
          {
           "name": "HeadBgSprite",
           "position": [
            -520,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 96,
             "height": 96
            }
           ],
           "children": [
            {
             "name": "HeadSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90
              }
             ]
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            -360,
            25,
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
          },
          {
           "name": "VipTitleLabel",
           "position": [
            -200,
            25,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "VIP",
             "width": 60,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "VipSprite",
             "position": [
              40,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 28
              }
             ],
             "active": false
            }
           ],
           "active": false
          },
          {
           "name": "LvTitleLabel",
           "position": [
            -400,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Lv.",
             "width": 60,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "LvLabel",
             "position": [
              50,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 60,
               "height": 28
              }
             ]
            }
           ]
          },
          {
           "name": "StatusTitleLabel",
           "position": [
            -200,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 10,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "OnlineLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "Online",
               "width": 160,
               "height": 28
              }
             ],
             "active": false
            },
            {
             "name": "OfflineLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 160,
               "height": 28
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "InfoButton",
           "position": [
            -520,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 96,
             "height": 96
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": []
          },
          {
           "name": "IntimacyContainer",
           "position": [
            40,
            0,
            0
           ],
           "children": [
            {
             "name": "FriendValue1Label",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 60,
               "height": 28
              }
             ],
             "active": false
            },
            {
             "name": "FriendValue2Label",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 60,
               "height": 28
              }
             ],
             "active": false
            },
            {
             "name": "FriendValue3Label",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 60,
               "height": 28
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "ButtonContainer",
           "position": [
            300,
            0,
            0
           ],
           "children": [
            {
             "name": "GiveStateSprite",
             "position": [
              -180,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 50
              }
             ],
             "active": false
            },
            {
             "name": "GiveButton",
             "position": [
              -180,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 50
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
                 "text": "Give",
                 "width": 90,
                 "height": 32
                }
               ]
              }
             ]
            },
            {
             "name": "GetButton",
             "position": [
              -60,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 50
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
                 "text": "Collect",
                 "width": 90,
                 "height": 32
                }
               ]
              }
             ],
             "active": false
            },
            {
             "name": "ChatButton",
             "position": [
              60,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 50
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
                 "text": "Whisper",
                 "width": 90,
                 "height": 32
                }
               ]
              }
             ]
            },
            {
             "name": "PKButton",
             "position": [
              180,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 50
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
                 "text": "Duel",
                 "width": 90,
                 "height": 32
                }
               ]
              }
             ]
            },
            {
             "name": "InteractButton",
             "position": [
              300,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 50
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
                 "text": "Interact",
                 "width": 90,
                 "height": 32
                }
               ]
              },
              {
               "name": "OpenFuncLabel",
               "position": [
                0,
                -36,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "Locked",
                 "width": 110,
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
        }
       ]
      },
      {
       "name": "NoFriendWidget",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "No friends yet",
           "width": 400,
           "height": 36
          }
         ]
        },
        {
         "name": "AddFriendButton",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 220,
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Find friends",
             "width": 200,
             "height": 32
            }
           ]
          }
         ]
        }
       ],
       "active": false
      },
      {
       "name": "DownContainer",
       "position": [
        0,
        -360,
        0
       ],
       "children": [
        {
         "name": "NumberContainer",
         "position": [
          -500,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Friends",
           "width": 120,
           "height": 32
          }
         ],
         "children": [
          {
           "name": "ValueLabel",
           "position": [
            110,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "GetContainer",
         "position": [
          -200,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Collections left",
           "width": 200,
           "height": 32
          }
         ],
         "children": [
          {
           "name": "ValueLabel",
           "position": [
            150,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "SendAllButton",
         "position": [
          250,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Give all",
             "width": 180,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "GetAllButton",
         "position": [
          480,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Collect all",
             "width": 180,
             "height": 32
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
     "name": "FindContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "TopContainer",
       "position": [
        0,
        330,
        0
       ],
       "children": [
        {
         "name": "NameInput",
         "position": [
          -300,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 420,
           "height": 56
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIInput",
           "label": "Label",
           "defaultText": "Player name"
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
             "text": "",
             "width": 400,
             "height": 44
            }
           ]
          }
         ]
        },
        {
         "name": "SearchButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 56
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
             "text": "Search",
             "width": 140,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "NumberTitleLabel",
         "position": [
          380,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Friends",
           "width": 140,
           "height": 32
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            110,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 32
            }
           ]
          }
         ]
        }
       ]
      },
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
          1200,
          560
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
          220,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "maxPerLine": 0,
           "cellWidth": 1180,
           "cellHeight": 120
          }
         ],
         "children": []
        },
        {
         "name": "FriendWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 1180,
           "height": 110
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
             "width": 1180,
             "height": 110
            }
           ]
          },
          {
           "name": "HeadBgSprite",
           "position": [
            -520,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 96,
             "height": 96
            }
           ],
           "children": [
            {
             "name": "HeadSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90
              }
             ]
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            -360,
            25,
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
          },
          {
           "name": "VipTitleLabel",
           "position": [
            -200,
            25,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "VIP",
             "width": 60,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "VipSprite",
             "position": [
              40,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 28
              }
             ],
             "active": false
            }
           ],
           "active": false
          },
          {
           "name": "LvTitleLabel",
           "position": [
            -400,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Lv.",
             "width": 60,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "LvLabel",
             "position": [
              50,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 60,
               "height": 28
              }
             ]
            }
           ]
          },
          {
           "name": "StatusTitleLabel",
           "position": [
            -200,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 10,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "OnlineLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "Online",
               "width": 160,
               "height": 28
              }
             ],
             "active": false
            },
            {
             "name": "OfflineLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 160,
               "height": 28
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "InfoButton",
           "position": [
            -520,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 96,
             "height": 96
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": []
          },
          {
           "name": "ButtonContainer",
           "position": [
            400,
            0,
            0
           ],
           "children": [
            {
             "name": "ApplyStateSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 50
              }
             ],
             "active": false
            },
            {
             "name": "ApplyButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 50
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
                 "text": "Add",
                 "width": 120,
                 "height": 32
                }
               ]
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
       "name": "NoPlayerWidget",
       "position": [
        0,
        0,
        0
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
           "text": "No players to suggest",
           "width": 400,
           "height": 36
          }
         ]
        }
       ],
       "active": false
      },
      {
       "name": "DownContainer",
       "position": [
        0,
        -360,
        0
       ],
       "children": [
        {
         "name": "RefreshButton",
         "position": [
          250,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Refresh",
             "width": 180,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "ApplyAllButton",
         "position": [
          480,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Add all",
             "width": 180,
             "height": 32
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "SearchOneContainer",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 30
        }
       ],
       "children": [
        {
         "name": "BlurButton",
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
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": []
        },
        {
         "name": "FriendWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 1180,
           "height": 110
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
             "width": 1180,
             "height": 110
            }
           ]
          },
          {
           "name": "HeadBgSprite",
           "position": [
            -520,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 96,
             "height": 96
            }
           ],
           "children": [
            {
             "name": "HeadSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90
              }
             ]
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            -360,
            25,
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
          },
          {
           "name": "VipTitleLabel",
           "position": [
            -200,
            25,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "VIP",
             "width": 60,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "VipSprite",
             "position": [
              40,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 28
              }
             ],
             "active": false
            }
           ],
           "active": false
          },
          {
           "name": "LvTitleLabel",
           "position": [
            -400,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Lv.",
             "width": 60,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "LvLabel",
             "position": [
              50,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 60,
               "height": 28
              }
             ]
            }
           ]
          },
          {
           "name": "StatusTitleLabel",
           "position": [
            -200,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 10,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "OnlineLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "Online",
               "width": 160,
               "height": 28
              }
             ],
             "active": false
            },
            {
             "name": "OfflineLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 160,
               "height": 28
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "InfoButton",
           "position": [
            -520,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 96,
             "height": 96
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": []
          },
          {
           "name": "ButtonContainer",
           "position": [
            400,
            0,
            0
           ],
           "children": [
            {
             "name": "ApplyStateSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 50
              }
             ],
             "active": false
            },
            {
             "name": "ApplyButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 50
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
                 "text": "Add",
                 "width": 120,
                 "height": 32
                }
               ]
              }
             ]
            }
           ]
          }
         ]
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "ApplyContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "TopContainer",
       "position": [
        0,
        330,
        0
       ],
       "children": [
        {
         "name": "NumberTitleLabel",
         "position": [
          380,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Friends",
           "width": 140,
           "height": 32
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            110,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 32
            }
           ]
          }
         ]
        }
       ]
      },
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
          1200,
          560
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
          220,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "maxPerLine": 0,
           "cellWidth": 1180,
           "cellHeight": 120
          }
         ],
         "children": []
        },
        {
         "name": "FriendWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 1180,
           "height": 110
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
             "width": 1180,
             "height": 110
            }
           ]
          },
          {
           "name": "HeadBgSprite",
           "position": [
            -520,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 96,
             "height": 96
            }
           ],
           "children": [
            {
             "name": "HeadSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90
              }
             ]
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            -360,
            25,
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
          },
          {
           "name": "VipTitleLabel",
           "position": [
            -200,
            25,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "VIP",
             "width": 60,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "VipSprite",
             "position": [
              40,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 28
              }
             ],
             "active": false
            }
           ],
           "active": false
          },
          {
           "name": "LvTitleLabel",
           "position": [
            -400,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Lv.",
             "width": 60,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "LvLabel",
             "position": [
              50,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 60,
               "height": 28
              }
             ]
            }
           ]
          },
          {
           "name": "StatusTitleLabel",
           "position": [
            -200,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 10,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "OnlineLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "Online",
               "width": 160,
               "height": 28
              }
             ],
             "active": false
            },
            {
             "name": "OfflineLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 160,
               "height": 28
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "InfoButton",
           "position": [
            -520,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 96,
             "height": 96
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": []
          },
          {
           "name": "ButtonContainer",
           "position": [
            380,
            0,
            0
           ],
           "children": [
            {
             "name": "AgressButton",
             "position": [
              -90,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 50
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
                 "text": "Accept",
                 "width": 120,
                 "height": 32
                }
               ]
              }
             ]
            },
            {
             "name": "RejectButton",
             "position": [
              90,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 50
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
                 "text": "Refuse",
                 "width": 120,
                 "height": 32
                }
               ]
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
       "name": "NoApplyWidget",
       "position": [
        0,
        0,
        0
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
           "text": "No requests",
           "width": 400,
           "height": 36
          }
         ]
        }
       ],
       "active": false
      },
      {
       "name": "DownContainer",
       "position": [
        0,
        -360,
        0
       ],
       "children": [
        {
         "name": "NumberTitleLabel",
         "position": [
          -500,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Requests",
           "width": 140,
           "height": 32
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            110,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "RefuseAllButton",
         "position": [
          250,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Refuse all",
             "width": 180,
             "height": 32
            }
           ]
          }
         ]
        },
        {
         "name": "AgressAllButton",
         "position": [
          480,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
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
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Accept all",
             "width": 180,
             "height": 32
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
     "name": "BlackListContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "TopContainer",
       "position": [
        0,
        330,
        0
       ],
       "children": [
        {
         "name": "NumberTitleLabel",
         "position": [
          380,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Black list",
           "width": 140,
           "height": 32
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            110,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 32
            }
           ]
          }
         ]
        }
       ]
      },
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
          1200,
          560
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
          220,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "maxPerLine": 0,
           "cellWidth": 1180,
           "cellHeight": 120
          }
         ],
         "children": []
        },
        {
         "name": "FriendWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 1180,
           "height": 110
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
             "width": 1180,
             "height": 110
            }
           ]
          },
          {
           "name": "HeadBgSprite",
           "position": [
            -520,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 96,
             "height": 96
            }
           ],
           "children": [
            {
             "name": "HeadSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90
              }
             ]
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            -360,
            25,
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
          },
          {
           "name": "VipTitleLabel",
           "position": [
            -200,
            25,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "VIP",
             "width": 60,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "VipSprite",
             "position": [
              40,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 28
              }
             ],
             "active": false
            }
           ],
           "active": false
          },
          {
           "name": "LvTitleLabel",
           "position": [
            -400,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Lv.",
             "width": 60,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "LvLabel",
             "position": [
              50,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 60,
               "height": 28
              }
             ]
            }
           ]
          },
          {
           "name": "StatusTitleLabel",
           "position": [
            -200,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 10,
             "height": 28
            }
           ],
           "children": [
            {
             "name": "OnlineLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "Online",
               "width": 160,
               "height": 28
              }
             ],
             "active": false
            },
            {
             "name": "OfflineLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 160,
               "height": 28
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "InfoButton",
           "position": [
            -520,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 96,
             "height": 96
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": []
          },
          {
           "name": "ButtonContainer",
           "position": [
            400,
            0,
            0
           ],
           "children": [
            {
             "name": "RemoveButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 140,
               "height": 50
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
                 "text": "Remove",
                 "width": 120,
                 "height": 32
                }
               ]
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
       "name": "NoBlackListWidget",
       "position": [
        0,
        0,
        0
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
           "text": "The black list is empty",
           "width": 400,
           "height": 36
          }
         ]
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
