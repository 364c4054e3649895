{
 "name": "GainApproachUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 48
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "isRepelSeceneUI": false
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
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
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 800,
       "height": 700
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      370,
      320,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 50,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "TopContainer",
   "position": [
    0,
    240,
    0
   ],
   "children": [
    {
     "name": "RwdItemWidget",
     "position": [
      -300,
      0,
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
      }
     ]
    },
    {
     "name": "NewLabel",
     "position": [
      -100,
      30,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 300,
       "height": 30,
       "fontSize": 20
      }
     ]
    },
    {
     "name": "NewLabel (1)",
     "position": [
      -100,
      -10,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 300,
       "height": 30,
       "fontSize": 20
      }
     ]
    },
    {
     "name": "DescContainer",
     "position": [
      100,
      -60,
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
         "width": 560,
         "height": 50,
         "fontSize": 18
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "NewScrollView",
   "position": [
    307,
    174,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "clipping": "SoftClip",
     "clipSize": [
      720,
      480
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
      -307,
      -260,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "arrangement": "Vertical",
       "maxPerLine": 0,
       "cellWidth": 720,
       "cellHeight": 160
      }
     ],
     "children": [
      {
       "name": "Widget",
       "components": [
        {
         "type": "UISprite",
         "width": 700,
         "height": 150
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
         "name": "TopContainer",
         "position": [
          0,
          55,
          0
         ],
         "children": [
          {
           "name": "PlayingLabel",
           "position": [
            -200,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 30,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NpcNameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 30,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "ResidueLabel",
           "position": [
            220,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "LeftContainer",
         "position": [
          -250,
          -15,
          0
         ],
         "children": [
          {
           "name": "FunctionSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          },
          {
           "name": "NewLabel",
           "position": [
            200,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 320,
             "height": 60,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "RwdItemWidget",
           "position": [
            0,
            0,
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
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RightContainer",
         "position": [
          280,
          -15,
          0
         ],
         "children": [
          {
           "name": "OpenLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "SweepContainer",
         "active": false,
         "position": [
          -100,
          -15,
          0
         ],
         "children": [
          {
           "name": "NewScrollView",
           "components": [
            {
             "type": "UIPanel",
             "clipping": "SoftClip",
             "clipSize": [
              300,
              90
             ]
            },
            {
             "type": "UIScrollView",
             "movement": "Horizontal"
            }
           ],
           "children": [
            {
             "name": "RwdItemWidget",
             "position": [
              0,
              0,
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
              }
             ],
             "active": false
            },
            {
             "name": "Grid",
             "components": [
              {
               "type": "UIGrid",
               "arrangement": "Horizontal",
               "maxPerLine": 0,
               "cellWidth": 90,
               "cellHeight": 90
              }
             ]
            }
           ]
          },
          {
           "name": "OneSprite",
           "position": [
            200,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 30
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
               "width": 60,
               "height": 30,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "OneButton",
           "position": [
            200,
            -20,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 140,
             "height": 50,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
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
             "name": "NewLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 120,
               "height": 30,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "ThreeSprite",
           "position": [
            350,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 30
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
               "width": 60,
               "height": 30,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "ThreeButton",
           "position": [
            350,
            -20,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 140,
             "height": 50,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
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
             "name": "NewLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 120,
               "height": 30,
               "fontSize": 20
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
 ]
}