{
 "name": "ItemPiecesMergeUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 65
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "CloseButton",
     "position": [
      420,
      300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "BlurContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": -1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    -220,
    0,
    0
   ],
   "children": [
    {
     "name": "SynthesisBody",
     "children": [
      {
       "name": "ItemFragment",
       "position": [
        -120,
        120,
        0
       ],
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
         "position": [
          0,
          0,
          0
         ],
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
        },
        {
         "name": "QualitySprite",
         "position": [
          0,
          0,
          0
         ],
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
           "text": "",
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
           "text": "",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      },
      {
       "name": "ItemTarget",
       "position": [
        120,
        120,
        0
       ],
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
         "position": [
          0,
          0,
          0
         ],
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
        },
        {
         "name": "QualitySprite",
         "position": [
          0,
          0,
          0
         ],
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
           "text": "",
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
           "text": "",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      },
      {
       "name": "CurrentNumber",
       "position": [
        -150,
        20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 30
        }
       ]
      },
      {
       "name": "NeedNumber",
       "position": [
        -80,
        20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 30
        }
       ]
      },
      {
       "name": "SynthesisButton",
       "position": [
        -110,
        -100,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 1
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
         "name": "CostLabel",
         "position": [
          0,
          -45,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 24
          }
         ]
        },
        {
         "name": "CostSprite",
         "position": [
          -70,
          -45,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 24
          }
         ]
        },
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
           "text": "Make one",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "SynthesisAllButton",
       "position": [
        110,
        -100,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 1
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
         "name": "CostLabel",
         "position": [
          0,
          -45,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 24
          }
         ]
        },
        {
         "name": "CostSprite",
         "position": [
          -70,
          -45,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 24
          }
         ]
        },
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
           "text": "Make all",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "CommonButton",
       "position": [
        0,
        -220,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 1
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
           "text": "Switch",
           "width": 120,
           "height": 30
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
    240,
    0,
    0
   ],
   "children": [
    {
     "name": "ItemSelectBody",
     "active": false,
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
          300,
          400
         ],
         "depth": 0
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 300,
           "cellHeight": 120,
           "maxPerLine": 1
          }
         ]
        },
        {
         "name": "ItemWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 280,
           "height": 110
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ItemDetailBody",
     "children": [
      {
       "name": "ItemInfoContainer",
       "children": [
        {
         "name": "ItemContainer",
         "position": [
          0,
          160,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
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
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
             "text": "",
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
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ]
          }
         ]
        },
        {
         "name": "NameTitleLabel",
         "position": [
          -100,
          60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Name",
           "width": 80,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "NameLabel",
           "position": [
            140,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "NumberTitleLabel",
         "position": [
          -100,
          20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Held",
           "width": 80,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            140,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "DescContainer",
         "position": [
          0,
          -80,
          0
         ],
         "children": [
          {
           "name": "DescLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 300,
             "height": 120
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
  }
 ]
}
