{
 "name": "SelectServerUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "Container",
   "components": [],
   "children": [
    {
     "name": "BgContainer",
     "components": [],
     "children": [
      {
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 1100,
         "height": 640
        }
       ]
      },
      {
       "name": "BlurButton",
       "components": [
        {
         "type": "UIWidget",
         "width": 1920,
         "height": 1080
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
     "name": "TitleContainer",
     "position": [
      0,
      290,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "LeastLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 300,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "ServerListContainer",
     "position": [
      -420,
      0,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          220,
          520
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
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "cellWidth": 220,
           "cellHeight": 70
          }
         ]
        },
        {
         "name": "ServerAreaWidget",
         "components": [],
         "children": [
          {
           "name": "SelectLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ]
          },
          {
           "name": "UnSelectLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ]
          },
          {
           "name": "ServerButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 220,
             "height": 70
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
        }
       ]
      }
     ]
    },
    {
     "name": "RecommendServerContainer",
     "position": [
      150,
      0,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "TitleLabel",
       "position": [
        0,
        260,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 300,
         "height": 40
        }
       ]
      },
      {
       "name": "ServerWidget1",
       "position": [
        -160,
        200,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget2",
       "position": [
        160,
        200,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget3",
       "position": [
        -160,
        120,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget4",
       "position": [
        160,
        120,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget5",
       "position": [
        -160,
        40,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget6",
       "position": [
        160,
        40,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget7",
       "position": [
        -160,
        -40,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget8",
       "position": [
        160,
        -40,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget9",
       "position": [
        -160,
        -120,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget10",
       "position": [
        160,
        -120,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
      }
     ]
    },
    {
     "name": "RecentServerContainer",
     "position": [
      150,
      0,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "TitleLabel",
       "position": [
        0,
        260,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 300,
         "height": 40
        }
       ]
      },
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          660,
          460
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
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 320,
           "cellHeight": 110,
           "maxPerLine": 2
          }
         ],
         "children": [
          {
           "name": "ServerWidget1",
           "components": [],
           "children": [
            {
             "name": "ServerLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 40
              }
             ]
            },
            {
             "name": "StateWidget",
             "position": [
              -120,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "StateSprite0",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite3",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "TagWidget",
             "position": [
              120,
              20,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "TagSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              },
              {
               "name": "TagSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "Player",
             "position": [
              0,
              -40,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "NameLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 140,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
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
               "name": "HeadBgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 60,
                 "height": 60
                }
               ],
               "children": [
                {
                 "name": "HeadSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 56,
                   "height": 56
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "ServerButton",
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 70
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
           "name": "ServerWidget2",
           "components": [],
           "children": [
            {
             "name": "ServerLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 40
              }
             ]
            },
            {
             "name": "StateWidget",
             "position": [
              -120,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "StateSprite0",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite3",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "TagWidget",
             "position": [
              120,
              20,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "TagSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              },
              {
               "name": "TagSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "Player",
             "position": [
              0,
              -40,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "NameLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 140,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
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
               "name": "HeadBgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 60,
                 "height": 60
                }
               ],
               "children": [
                {
                 "name": "HeadSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 56,
                   "height": 56
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "ServerButton",
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 70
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
           "name": "ServerWidget3",
           "components": [],
           "children": [
            {
             "name": "ServerLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 40
              }
             ]
            },
            {
             "name": "StateWidget",
             "position": [
              -120,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "StateSprite0",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite3",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "TagWidget",
             "position": [
              120,
              20,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "TagSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              },
              {
               "name": "TagSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "Player",
             "position": [
              0,
              -40,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "NameLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 140,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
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
               "name": "HeadBgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 60,
                 "height": 60
                }
               ],
               "children": [
                {
                 "name": "HeadSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 56,
                   "height": 56
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "ServerButton",
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 70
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
           "name": "ServerWidget4",
           "components": [],
           "children": [
            {
             "name": "ServerLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 40
              }
             ]
            },
            {
             "name": "StateWidget",
             "position": [
              -120,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "StateSprite0",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite3",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "TagWidget",
             "position": [
              120,
              20,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "TagSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              },
              {
               "name": "TagSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "Player",
             "position": [
              0,
              -40,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "NameLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 140,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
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
               "name": "HeadBgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 60,
                 "height": 60
                }
               ],
               "children": [
                {
                 "name": "HeadSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 56,
                   "height": 56
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "ServerButton",
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 70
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
           "name": "ServerWidget5",
           "components": [],
           "children": [
            {
             "name": "ServerLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 40
              }
             ]
            },
            {
             "name": "StateWidget",
             "position": [
              -120,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "StateSprite0",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite3",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "TagWidget",
             "position": [
              120,
              20,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "TagSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              },
              {
               "name": "TagSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "Player",
             "position": [
              0,
              -40,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "NameLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 140,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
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
               "name": "HeadBgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 60,
                 "height": 60
                }
               ],
               "children": [
                {
                 "name": "HeadSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 56,
                   "height": 56
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "ServerButton",
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 70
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
           "name": "ServerWidget6",
           "components": [],
           "children": [
            {
             "name": "ServerLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 40
              }
             ]
            },
            {
             "name": "StateWidget",
             "position": [
              -120,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "StateSprite0",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite3",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "TagWidget",
             "position": [
              120,
              20,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "TagSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              },
              {
               "name": "TagSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "Player",
             "position": [
              0,
              -40,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "NameLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 140,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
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
               "name": "HeadBgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 60,
                 "height": 60
                }
               ],
               "children": [
                {
                 "name": "HeadSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 56,
                   "height": 56
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "ServerButton",
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 70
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
           "name": "ServerWidget7",
           "components": [],
           "children": [
            {
             "name": "ServerLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 40
              }
             ]
            },
            {
             "name": "StateWidget",
             "position": [
              -120,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "StateSprite0",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite3",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "TagWidget",
             "position": [
              120,
              20,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "TagSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              },
              {
               "name": "TagSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "Player",
             "position": [
              0,
              -40,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "NameLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 140,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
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
               "name": "HeadBgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 60,
                 "height": 60
                }
               ],
               "children": [
                {
                 "name": "HeadSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 56,
                   "height": 56
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "ServerButton",
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 70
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
           "name": "ServerWidget8",
           "components": [],
           "children": [
            {
             "name": "ServerLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 40
              }
             ]
            },
            {
             "name": "StateWidget",
             "position": [
              -120,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "StateSprite0",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite3",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "TagWidget",
             "position": [
              120,
              20,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "TagSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              },
              {
               "name": "TagSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "Player",
             "position": [
              0,
              -40,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "NameLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 140,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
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
               "name": "HeadBgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 60,
                 "height": 60
                }
               ],
               "children": [
                {
                 "name": "HeadSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 56,
                   "height": 56
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "ServerButton",
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 70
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
           "name": "ServerWidget9",
           "components": [],
           "children": [
            {
             "name": "ServerLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 40
              }
             ]
            },
            {
             "name": "StateWidget",
             "position": [
              -120,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "StateSprite0",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite3",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "TagWidget",
             "position": [
              120,
              20,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "TagSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              },
              {
               "name": "TagSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "Player",
             "position": [
              0,
              -40,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "NameLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 140,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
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
               "name": "HeadBgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 60,
                 "height": 60
                }
               ],
               "children": [
                {
                 "name": "HeadSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 56,
                   "height": 56
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "ServerButton",
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 70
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
           "name": "ServerWidget10",
           "components": [],
           "children": [
            {
             "name": "ServerLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 40
              }
             ]
            },
            {
             "name": "StateWidget",
             "position": [
              -120,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "StateSprite0",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              },
              {
               "name": "StateSprite3",
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "TagWidget",
             "position": [
              120,
              20,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "TagSprite1",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              },
              {
               "name": "TagSprite2",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 24
                }
               ]
              }
             ]
            },
            {
             "name": "Player",
             "position": [
              0,
              -40,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "NameLabel",
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 140,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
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
               "name": "HeadBgSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 60,
                 "height": 60
                }
               ],
               "children": [
                {
                 "name": "HeadSprite",
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 56,
                   "height": 56
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "ServerButton",
             "components": [
              {
               "type": "UIWidget",
               "width": 300,
               "height": 70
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
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ServerContainer",
     "position": [
      150,
      0,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "TitleLabel",
       "position": [
        0,
        260,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 300,
         "height": 40
        }
       ]
      },
      {
       "name": "ServerWidget1",
       "position": [
        -160,
        200,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget2",
       "position": [
        160,
        200,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget3",
       "position": [
        -160,
        120,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget4",
       "position": [
        160,
        120,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget5",
       "position": [
        -160,
        40,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget6",
       "position": [
        160,
        40,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget7",
       "position": [
        -160,
        -40,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget8",
       "position": [
        160,
        -40,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget9",
       "position": [
        -160,
        -120,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
       "name": "ServerWidget10",
       "position": [
        160,
        -120,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ServerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 220,
           "height": 40
          }
         ]
        },
        {
         "name": "StateWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "StateSprite0",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StateSprite3",
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "TagWidget",
         "position": [
          120,
          20,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "TagSprite1",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          },
          {
           "name": "TagSprite2",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ServerButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 300,
           "height": 70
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
      }
     ]
    }
   ]
  }
 ]
}
